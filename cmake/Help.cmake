# The help pages and the manual made from them. The build writes both into the
# build folder laid out as the installation lays out its data folder (help/,
# Selvane.pdf, devicelib/), so the program finds them from either place
# without being told (platform/InstallLayout).
include(GNUInstallDirs)

# In reading order: the manual follows it, and the first page opens the help.
set(SELVANE_HELP_PAGES
    index.html starting.html study-window.html devices.html keypad.html grading-margin.html
    analysis.html printing.html mailing.html dravelink.html updates.html faq.html)
set(SELVANE_DATA_BUILD_DIR ${PROJECT_BINARY_DIR})
set(SELVANE_MANUAL ${SELVANE_DATA_BUILD_DIR}/Selvane.pdf)

set(help_sources)
set(SELVANE_HELP_OUTPUTS)
foreach(page IN LISTS SELVANE_HELP_PAGES)
  list(APPEND help_sources ${PROJECT_SOURCE_DIR}/src/resources/help/${page})
  list(APPEND SELVANE_HELP_OUTPUTS ${SELVANE_DATA_BUILD_DIR}/help/${page})
endforeach()
add_custom_command(
  OUTPUT ${SELVANE_HELP_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SELVANE_DATA_BUILD_DIR}/help
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${help_sources} ${SELVANE_DATA_BUILD_DIR}/help
  DEPENDS ${help_sources}
  COMMENT "Copying the help pages"
  VERBATIM)

add_library(manual_writer STATIC ${PROJECT_SOURCE_DIR}/tools/manual/ManualWriter.cpp
                                 ${PROJECT_SOURCE_DIR}/tools/manual/ManualWriter.h)
target_include_directories(manual_writer PUBLIC ${PROJECT_SOURCE_DIR}/tools/manual)
target_link_libraries(manual_writer PUBLIC Qt6::Gui)
add_executable(selvane-manual ${PROJECT_SOURCE_DIR}/tools/manual/Main.cpp)
target_link_libraries(selvane-manual PRIVATE manual_writer)
# The writer needs no display; under the sanitizers Qt's own start-up
# allocations must not fail the build.
add_custom_command(
  OUTPUT ${SELVANE_MANUAL}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:selvane-manual> ${SELVANE_MANUAL} ${help_sources}
  DEPENDS selvane-manual ${help_sources}
  COMMENT "Writing the manual"
  VERBATIM)
add_custom_target(help_pages ALL DEPENDS ${SELVANE_HELP_OUTPUTS} ${SELVANE_MANUAL})

# Where the program looks for its data folder, relative to its own folder:
# first where the installation puts it, then where this build does.
file(RELATIVE_PATH SELVANE_INSTALLED_DATA_FOLDER ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/selvane)
get_target_property(program_build_dir selvane BINARY_DIR)
file(RELATIVE_PATH build_data ${program_build_dir} ${SELVANE_DATA_BUILD_DIR})
target_compile_definitions(platform PRIVATE SELVANE_INSTALLED_DATA_FOLDER="${SELVANE_INSTALLED_DATA_FOLDER}"
                                            SELVANE_BUILD_DATA_FOLDER="${build_data}")
