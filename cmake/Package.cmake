# The Debian package, made by CPack from the install rules above (and any
# other program's install rule): lotto_<version>_<arch>.deb.
#
#   ./setup.sh package      (or: cpack -G DEB in a build folder)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lotto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lotto 6/45 developers")
set(CPACK_PACKAGE_CONTACT "${LOTTO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop simulator of the Korean 6/45 lotto")
# The synopsis above, then this, which CPack indents for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A play slip of five games with picks by hand or by an animated automatic
pick and an animated live draw, and a side panel with a bulk purchase of up
to 100,000 tickets under filters, a ball draw, a prize evaluation, the table
of the first 17 real draws and a saved ticket file. It is for fun: it sells
nothing and connects to nothing. Its texts are Korean.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LOTTO_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# The libraries come from the binaries (dpkg-shlibdeps). No link shows the
# Korean fonts: without them the texts are boxes and the lists cut numbers.
# Qt's Wayland platform lets the program run natively on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)

# CI builds the package as ./setup.sh package does, checks it and runs it
# installed. The build alone takes both cores, so nothing runs beside it.
if(LOTTO_BUILD_TESTS)
  find_program(DPKG_EXECUTABLE dpkg)
  if(DPKG_EXECUTABLE)
    execute_process(COMMAND ${DPKG_EXECUTABLE} --print-architecture
                    OUTPUT_VARIABLE LOTTO_DEB_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(LOTTO_DEB ${CMAKE_BINARY_DIR}/package/lotto_${PROJECT_VERSION}_${LOTTO_DEB_ARCH}.deb)
    add_test(NAME package.build
      COMMAND ${CMAKE_SOURCE_DIR}/packaging/build_deb.sh ${CMAKE_SOURCE_DIR}
              ${CMAKE_BINARY_DIR}/package-build ${CMAKE_BINARY_DIR}/package)
    set_tests_properties(package.build PROPERTIES FIXTURES_SETUP lotto_deb RUN_SERIAL TRUE TIMEOUT 1800)
    add_test(NAME package.check
      COMMAND ${CMAKE_SOURCE_DIR}/tests/package/check_deb.sh ${LOTTO_DEB} ${PROJECT_VERSION}
              ${LOTTO_APP_ID} ${CMAKE_BINARY_DIR}/artifacts/package)
    set_tests_properties(package.check PROPERTIES FIXTURES_REQUIRED lotto_deb TIMEOUT 300)
    add_test(NAME package.installed_road
      COMMAND ${CMAKE_SOURCE_DIR}/tests/package/installed_road.sh ${LOTTO_DEB}
              ${CMAKE_BINARY_DIR}/artifacts/installed)
    set_tests_properties(package.installed_road PROPERTIES FIXTURES_REQUIRED lotto_deb TIMEOUT 600)
  endif()
endif()
