# The Debian package: `cpack -G DEB` in a build folder. The runtime
# dependencies on the libraries the program links are found by
# dpkg-shlibdeps; the Hebrew fonts are not linked, so they are named.
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zorbiut.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zorbiut.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorbiut)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Workstation maintenance and configuration utility of the Zorbi Pro payroll client")
set(CPACK_PACKAGE_DESCRIPTION
  "Keeps a workstation's distribution parameters, completes downloaded updates,\nbacks up and restores editions and repairs the workstation, in Hebrew\nright-to-left windows.")
set(CPACK_PACKAGE_CONTACT "Zorbiut maintainers <zorbiut@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS culmus)
include(CPack)
