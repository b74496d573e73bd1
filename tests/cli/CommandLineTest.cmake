# Runs the built program in each of its modes and checks what it answers.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(expect_run name expected_status expected_output)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status STREQUAL "${expected_status}")
    message(FATAL_ERROR "${name}: exit status ${status}, expected ${expected_status}\n${out}\n${err}")
  endif()
  if(expected_output AND NOT "${out}${err}" MATCHES "${expected_output}")
    message(FATAL_ERROR "${name}: output does not match '${expected_output}':\n${out}\n${err}")
  endif()
  message(STATUS "${name}: ok")
endfunction()

expect_run("demo" 0 "workstation.ini" ${ZORBIUT} --demo "${WORK}/demo")
set(profile "${WORK}/demo/workstation.ini")

file(WRITE "${WORK}/dump.txt" "dump TXT_DISTRIB\nclick CMD_BITUL\n")
expect_run("script" 0 "\"event\":\"open\",\"form\":\"Phafprm\".*\"name\":\"TXT_DISTRIB\".*\"text\":\"P:\\\\\\\\GUI\\\\\\\\\".*\"event\":\"quit\".*\"event\":\"end\""
  ${ZORBIUT} --workstation "${profile}" --script "${WORK}/dump.txt")

file(WRITE "${WORK}/bad.txt" "click NoSuchControl\n")
expect_run("script error" 2 "\"event\":\"error\",\"form\":\"Phafprm\",\"line\":1"
  ${ZORBIUT} --workstation "${profile}" --script "${WORK}/bad.txt")

expect_run("transcript file" 0 "" ${ZORBIUT} --workstation "${profile}" --script "${WORK}/dump.txt"
  --transcript "${WORK}/transcript.jsonl")
file(READ "${WORK}/transcript.jsonl" transcript)
if(NOT transcript MATCHES "\"event\":\"end\"")
  message(FATAL_ERROR "the transcript file lacks its end:\n${transcript}")
endif()

file(WRITE "${WORK}/broken.ini" "[workstation]\nuser = X\n[drives]\nC = floppy, c\n")
expect_run("malformed profile" 1 "broken.ini:4" ${ZORBIUT} --workstation "${WORK}/broken.ini" --script "${WORK}/dump.txt")

expect_run("unknown option" 1 "unknown option --frobnicate" ${ZORBIUT} --frobnicate)
expect_run("help" 0 "Usage: zorbiut \\[OPTIONS\\]" ${ZORBIUT} --help)
expect_run("version" 0 "^zorbiut [0-9]" ${ZORBIUT} --version)
expect_run("option without its value" 1 "--script needs a value" ${ZORBIUT} --workstation "${profile}" --script)
# An empty value is no value: it must not fall back to the windows (or the demo workstation).
expect_run("option with an empty value" 1 "--script needs a value" ${ZORBIUT} --workstation "${profile}" --script "")
expect_run("profile from the environment" 0 "\"event\":\"open\",\"form\":\"Phafprm\""
  ${CMAKE_COMMAND} -E env "ZORBIUT_WORKSTATION=${profile}" ${ZORBIUT} --script "${WORK}/dump.txt")

# The unattended run needs no display, repairs the demo's Java plug-ins and
# leaves its log in the program folder.
# (Called directly: a semicolon would split a function's argument list.)
set(log_file "${WORK}/demo/drive_c/ZRBGROUP/GUIZORBI/Zorbiut.log")
execute_process(COMMAND ${ZORBIUT} --workstation "${profile}" "JAVA;" RESULT_VARIABLE status ERROR_VARIABLE err
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "unattended: exit status ${status}\n${err}")
endif()
file(READ "${log_file}" log)
# Read as hex too: a text read would not show the CR of the line end.
file(READ "${log_file}" log_bytes HEX)
string(HEX "Close JavaCorrection\r\n" last_line)
if(NOT log MATCHES "^[0-9][0-9]:[0-9][0-9]:[0-9][0-9] - Begin Zorbiut with Command JAVA;\r?\n"
   OR NOT log MATCHES "GetJavaDir = C:\\\\ZrbGroup\\\\StartUp\\\\Java"
   OR NOT log MATCHES "END JavaCorrection Successful ! "
   OR NOT log_bytes MATCHES "${last_line}$")
  message(FATAL_ERROR "unexpected log:\n${log}")
endif()

# In any case, and the arguments after the options joined by single blanks as
# the command line; here the path after the semicolon leads nowhere, so the
# run fails and says why.
execute_process(COMMAND ${ZORBIUT} --workstation "${profile}" "java;" "C:\\ZRBGROUP\\GUIZORBI" "x"
  RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
file(READ "${log_file}" log)
if(NOT status EQUAL 1 OR NOT err MATCHES "no route to the client folder"
   OR NOT log MATCHES "^[0-9:]+ - Begin Zorbiut with Command java. C:\\\\ZRBGROUP\\\\GUIZORBI x\r?\n")
  message(FATAL_ERROR "unattended in lower case: exit status ${status}, ${err}, log:\n${log}")
endif()

# A scheduler reads only the exit status: a repair that cannot be done fails the run.
file(REMOVE "${WORK}/demo/share_server_share/GUI/DISTRIB/java2.jav")
execute_process(COMMAND ${ZORBIUT} --workstation "${profile}" "JAVA;" RESULT_VARIABLE status ERROR_VARIABLE err
  TIMEOUT 60)
if(NOT status EQUAL 1 OR NOT err MATCHES "the Java repair failed: the Java file P:.GUI.DISTRIB.java2.jav is missing")
  message(FATAL_ERROR "unattended without the Java files: exit status ${status}\n${err}")
endif()

# Without a display the windows cannot be shown: one line says how to see them.
expect_run("no display" 1 "xvfb-run" ${ZORBIUT} --workstation "${profile}")
