# adrelo_bibliotheque(<name> SOURCES ... LIBS ...)
#   One static library for one folder of src/.
function(adrelo_bibliotheque nom)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${nom} STATIC ${A_SOURCES})
  target_include_directories(${nom} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${nom} PUBLIC ${A_LIBS})
endfunction()

# adrelo_module(<name> SOURCES ... LIBS ... [FOR <library>])
#   A loadable module (see src/app/Modules.h): <name>.so beside the executable in the
#   build tree; built with <library>, which loads it at run time.
function(adrelo_module nom)
  cmake_parse_arguments(A "" "FOR" "SOURCES;LIBS" ${ARGN})
  add_library(${nom} MODULE ${A_SOURCES})
  target_link_libraries(${nom} PRIVATE ${A_LIBS})
  set_target_properties(${nom} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/src)
  if(A_FOR)
    add_dependencies(${A_FOR} ${nom})
  endif()
endfunction()

# adrelo_test(<name> SOURCES ... LIBS ... [GUI])
#   A Qt Test executable registered with CTest, run on the offscreen platform.
function(adrelo_test nom)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${nom} ${A_SOURCES})
  target_link_libraries(${nom} PRIVATE Qt6::Test ${A_LIBS})
  add_test(NAME ${nom} COMMAND ${nom})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  set_tests_properties(${nom} PROPERTIES
    TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()
