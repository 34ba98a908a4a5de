# Installs the build into a fresh prefix, then checks that every file lies
# where it belongs and that the installed program's data folder, taken
# relative to the program as the program takes it, holds the help.
#   -DBUILD=<build folder> -DPREFIX=<scratch prefix> -DBINDIR=<bin>
#   -DDATA_FROM_PROGRAM=<data folder relative to BINDIR> -DEXPECTED=<file|file|...>
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

string(REPLACE "|" ";" expected "${EXPECTED}")
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

get_filename_component(data ${PREFIX}/${BINDIR}/${DATA_FROM_PROGRAM} ABSOLUTE)
foreach(file help/index.html help/faq.html Selvane.pdf devicelib)
  if(NOT EXISTS ${data}/${file})
    message(FATAL_ERROR "the installed program would not find ${file} in ${data}")
  endif()
endforeach()

# A study opened from the file manager reaches the program as its one argument.
file(STRINGS ${PREFIX}/share/applications/selvane.desktop entry)
foreach(line "Exec=selvane %f" "MimeType=application/x-selvane-study;")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()
file(READ ${PREFIX}/share/mime/packages/selvane.xml mime)
if(NOT mime MATCHES "type=\"application/x-selvane-study\"" OR NOT mime MATCHES "pattern=\"\\*\\.svs\"")
  message(FATAL_ERROR "the MIME package does not give *.svs its type")
endif()
file(REMOVE_RECURSE ${PREFIX})
