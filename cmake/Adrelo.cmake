# adrelo_bibliotheque(<name> SOURCES ... LIBS ...)
#   One static library for one folder of src/.
function(adrelo_bibliotheque nom)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${nom} STATIC ${A_SOURCES})
  target_include_directories(${nom} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${nom} PUBLIC ${A_LIBS})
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
