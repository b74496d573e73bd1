# The headless and unattended runs load Qt Core and no widget library; the
# GUI mode loads the windows' module and shows the main window.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND ${ZORBIUT} --demo "${WORK}/demo" RESULT_VARIABLE status OUTPUT_QUIET TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "--demo: status ${status}")
endif()
set(profile "${WORK}/demo/workstation.ini")
file(WRITE "${WORK}/dump.txt" "dump TXT_DISTRIB\nclick CMD_BITUL\n")

# The dynamic loader names every library it loads (LD_DEBUG=files), also
# those opened while the program runs.
function(expect_core_alone name status loaded)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${status}\n${loaded}")
  endif()
  if(NOT loaded MATCHES "file=libQt6Core\\.so")
    message(FATAL_ERROR "${name}: the loader's list names no Qt Core; is LD_DEBUG honoured?\n${loaded}")
  endif()
  foreach(library libQt6Widgets libQt6Gui libQt6PrintSupport zorbiut-gui)
    if(loaded MATCHES "file=[^ ]*${library}")
      message(FATAL_ERROR "${name}: loads ${library}")
    endif()
  endforeach()
  message(STATUS "${name}: Qt Core alone")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files
  ${ZORBIUT} --workstation "${profile}" --script "${WORK}/dump.txt"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE loaded TIMEOUT 60)
expect_core_alone("headless" "${status}" "${loaded}")
# (Called directly: a semicolon would split a function's argument list.)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files ${ZORBIUT} --workstation "${profile}" "JAVA;"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE loaded TIMEOUT 60)
expect_core_alone("unattended" "${status}" "${loaded}")

# The GUI mode runs until someone closes the window: it is stopped after a
# while, and its transcript shows the main window opened.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
  ${ZORBIUT} --workstation "${profile}" --transcript "${WORK}/gui.jsonl"
  ERROR_VARIABLE err TIMEOUT 15)
file(READ "${WORK}/gui.jsonl" transcript)
if(NOT transcript MATCHES "\"event\":\"open\",\"form\":\"Phafprm\"")
  message(FATAL_ERROR "the GUI mode showed no main window:\n${transcript}\n${err}")
endif()
message(STATUS "GUI mode: the windows' module shows the main window")
