file(REMOVE_RECURSE ${RACINE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${RACINE}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${code}")
endif()
execute_process(COMMAND ${VERIFIER} ${RACINE} /usr RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "installed tree rejected")
endif()
