# Makes the Debian package, checks what it declares and holds, extracts it
# into a temporary root and runs the program from there.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/root")

function(run name)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 1500)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: status ${status}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect name text pattern)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: no match for '${pattern}' in:\n${text}")
  endif()
  message(STATUS "${name}: ok")
endfunction()

run("scripts/package" ${CMAKE_COMMAND} -E env ZORBIUT_RUN_BUILD_DIR=${RELEASE_BUILD} ${ROOT}/scripts/package)
string(STRIP "${out}" deb)
expect("package file" "${deb}" "/zorbiut_[0-9.]+_[a-z0-9]+\\.deb$")

run("dpkg-deb --field" dpkg-deb --field "${deb}" Package Version Depends)
expect("name" "${out}" "Package: zorbiut\n")
# Found by dpkg-shlibdeps from what the program links, with versions.
foreach(library libqt6widgets6 libqt6core6 libzip4 libssl3 libc6 libstdc\\+\\+6)
  expect("depends on ${library}" "${out}" "Depends:.*${library} \\(>= ")
endforeach()
expect("depends on the Hebrew fonts" "${out}" "Depends:.*culmus")

run("dpkg-deb --contents" dpkg-deb --contents "${deb}")
foreach(file ./usr/bin/zorbiut ./usr/lib/zorbiut/zorbiut-gui.so ./usr/share/applications/zorbiut.desktop
             ./usr/share/icons/hicolor/scalable/apps/zorbiut.svg)
  expect("holds ${file}" "${out}" " ${file}\n")
endforeach()

run("dpkg-deb --extract" dpkg-deb --extract "${deb}" "${WORK}/root")
set(desktop "${WORK}/root/usr/share/applications/zorbiut.desktop")
file(READ "${desktop}" entry)
expect("Hebrew name" "${entry}" "\nName\\[he\\]=תחזוקת זורבי פרו\n")
expect("Hebrew comment" "${entry}" "\nComment\\[he\\]=[^\n]+")
expect("starts the installed program" "${entry}" "\nExec=zorbiut\n")
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  run("desktop-file-validate" ${VALIDATE} "${desktop}")
endif()

set(zorbiut "${WORK}/root/usr/bin/zorbiut")
run("--version" ${zorbiut} --version)
expect("--version" "${out}" "^zorbiut [0-9]")
run("--demo" ${zorbiut} --demo "${WORK}/demo")
file(WRITE "${WORK}/demo.txt" "dump TXT_DISTRIB\nclick CMD_BITUL\n")
run("demo script" ${zorbiut} --workstation "${WORK}/demo/workstation.ini" --script "${WORK}/demo.txt")
expect("demo script" "${out}" "\"event\":\"open\",\"form\":\"Phafprm\".*\"name\":\"TXT_DISTRIB\".*\"event\":\"quit\".*\"event\":\"end\"")

# The windows' module is found where the package puts it: the GUI mode runs
# until stopped, and its transcript shows the main window opened.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
  ${zorbiut} --workstation "${WORK}/demo/workstation.ini" --transcript "${WORK}/gui.jsonl"
  ERROR_VARIABLE err TIMEOUT 15)
file(READ "${WORK}/gui.jsonl" transcript)
expect("GUI mode" "${transcript}\n${err}" "\"event\":\"open\",\"form\":\"Phafprm\"")
