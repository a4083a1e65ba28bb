# Installs the program as a desktop application: the program, its menu entry,
# its icons in the sizes menus and software centres use, its AppStream
# metadata, its manual page and its copyright and changelog.
include(GNUInstallDirs)

# What the package and the software centre say about the licence. The sources
# carry no licence of their own, so none is granted here either.
set(LOTTO_LICENSE LicenseRef-proprietary)
set(LOTTO_LICENSE_TEXT "All rights reserved. No licence to copy, change or share this program has been granted.")
set(LOTTO_MAINTAINER "Lotto 6/45 developers <lotto645@users.noreply.github.com>")
set(LOTTO_SCREENSHOTS https://raw.githubusercontent.com/lotto645/lotto/main/docs)

set(LOTTO_DESKTOP_FILE ${CMAKE_BINARY_DIR}/desktop/${LOTTO_APP_ID}.desktop)
set(LOTTO_METAINFO_FILE ${CMAKE_BINARY_DIR}/desktop/${LOTTO_APP_ID}.metainfo.xml)
configure_file(resources/desktop/lotto.desktop.in ${LOTTO_DESKTOP_FILE} @ONLY)
configure_file(resources/desktop/lotto.metainfo.xml.in ${LOTTO_METAINFO_FILE} @ONLY)
configure_file(packaging/copyright.in ${CMAKE_BINARY_DIR}/doc/copyright @ONLY)
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
configure_file(packaging/lotto.6.in ${CMAKE_BINARY_DIR}/doc/lotto.6 @ONLY)

# The icon is drawn by the program's own artwork code at every size, not
# scaled from one picture.
add_executable(lotto-write-icon tools/write_icon.cpp)
target_link_libraries(lotto-write-icon PRIVATE lotto_form)
set(LOTTO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(LOTTO_ICON_FILES)
foreach(size IN LISTS LOTTO_ICON_SIZES)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/${LOTTO_APP_ID}.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps
    COMMAND lotto-write-icon ${icon} ${size}
    DEPENDS lotto-write-icon
    COMMENT "Drawing the program's icon at ${size} px")
  list(APPEND LOTTO_ICON_FILES ${icon})
endforeach()

# Debian wants the changelog and manual page squeezed, without name or time
# stamp so that builds repeat byte for byte.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz ${CMAKE_BINARY_DIR}/doc/lotto.6.gz
  COMMAND ${GZIP_EXECUTABLE} -9nf -k ${CMAKE_BINARY_DIR}/doc/changelog ${CMAKE_BINARY_DIR}/doc/lotto.6
  DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog ${CMAKE_BINARY_DIR}/doc/lotto.6
  COMMENT "Compressing the changelog and the manual page")
add_custom_target(lotto-install-files ALL
  DEPENDS ${LOTTO_ICON_FILES} ${CMAKE_BINARY_DIR}/doc/changelog.gz ${CMAKE_BINARY_DIR}/doc/lotto.6.gz)

install(TARGETS lotto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${LOTTO_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LOTTO_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS LOTTO_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/${LOTTO_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/doc/lotto.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/doc/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cmake --install into a temporary prefix: files in place, desktop entry valid,
# and the installed program starts and closes.
if(LOTTO_BUILD_TESTS)
  add_test(NAME install.layout
    COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/install_layout.sh ${CMAKE_BINARY_DIR}
            ${CMAKE_BINARY_DIR}/artifacts/install ${LOTTO_APP_ID})
  set_tests_properties(install.layout PROPERTIES TIMEOUT 120)
endif()
