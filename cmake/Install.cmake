# cmake --install: the program and its files in their usual places under the
# prefix. The program finds its data folder beside itself (bin/../share/selvane),
# so an installed copy needs no option to find its library, help and manual.
include(GNUInstallDirs)
set(selvane_data_dir ${CMAKE_INSTALL_DATADIR}/selvane)
set(desktop_files ${PROJECT_SOURCE_DIR}/src/resources/desktop)

install(TARGETS selvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The builder's mark says the next build may replace the folder; an installed
# copy is no build's.
install(DIRECTORY ${PROJECT_BINARY_DIR}/devicelib/ DESTINATION ${selvane_data_dir}/devicelib
        PATTERN .selvane-devicelib EXCLUDE)
install(FILES ${SELVANE_HELP_OUTPUTS} DESTINATION ${selvane_data_dir}/help)
install(FILES ${SELVANE_MANUAL} DESTINATION ${selvane_data_dir})
# The desktop entry opens a study given by the file manager as the command line does.
install(FILES ${desktop_files}/selvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_files}/selvane.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${desktop_files}/selvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
