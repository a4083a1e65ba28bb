# Installs the program with a desktop entry and its icon, so that it appears
# in a desktop's menu.
include(GNUInstallDirs)

add_executable(lotto-write-icon tools/write_icon.cpp)
target_link_libraries(lotto-write-icon PRIVATE lotto_form)

set(LOTTO_ICON_32 ${CMAKE_BINARY_DIR}/icons/32/lotto.png)
set(LOTTO_ICON_64 ${CMAKE_BINARY_DIR}/icons/64/lotto.png)
add_custom_command(
  OUTPUT ${LOTTO_ICON_32} ${LOTTO_ICON_64}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/32 ${CMAKE_BINARY_DIR}/icons/64
  COMMAND lotto-write-icon ${LOTTO_ICON_32} 32
  COMMAND lotto-write-icon ${LOTTO_ICON_64} 64
  DEPENDS lotto-write-icon
  COMMENT "Drawing the program's icon")
add_custom_target(lotto-icons ALL DEPENDS ${LOTTO_ICON_32} ${LOTTO_ICON_64})

install(TARGETS lotto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/desktop/lotto.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LOTTO_ICON_32} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES ${LOTTO_ICON_64} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)

# cmake --install into a temporary prefix: files in place, desktop entry valid,
# and the installed program starts and closes.
if(LOTTO_BUILD_TESTS)
  add_test(NAME install.layout
    COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/install_layout.sh ${CMAKE_BINARY_DIR}
            ${CMAKE_BINARY_DIR}/artifacts/install)
  set_tests_properties(install.layout PROPERTIES TIMEOUT 120)
endif()
