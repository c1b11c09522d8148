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
# The executable finds its plugins (network, chart) at the place it was built to look at.
foreach(module adrelo_reseau adrelo_graphique)
  if(NOT EXISTS ${RACINE}/usr/bin/${MODULES_RELATIF}/${module}.so)
    message(FATAL_ERROR "no plugin at bin/${MODULES_RELATIF}/${module}.so")
  endif()
endforeach()
