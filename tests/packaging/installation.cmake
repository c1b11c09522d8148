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
# The executable finds its windows and its plugins (network, chart) at the place it was built
# to look at.
foreach(module adrelo_fenetres adrelo_reseau adrelo_graphique)
  if(NOT EXISTS ${RACINE}/usr/bin/${MODULES_RELATIF}/${module}.so)
    message(FATAL_ERROR "no plugin at bin/${MODULES_RELATIF}/${module}.so")
  endif()
endforeach()
# The installed executable loads its windows' module: the summary's window, asked for a folder
# that does not exist, says so and ends with status 1 (not "cannot load the windows").
file(MAKE_DIRECTORY ${RACINE}/maison)
file(CHMOD ${RACINE}/maison PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen HOME=${RACINE}/maison
                        XDG_CONFIG_HOME=${RACINE}/maison/config XDG_RUNTIME_DIR=${RACINE}/maison
                        ${RACINE}/usr/bin/adrelo --bilan ${RACINE}/nulle-part --fenetre
                RESULT_VARIABLE code ERROR_VARIABLE erreurs TIMEOUT 30)
if(NOT code EQUAL 1 OR NOT erreurs MATCHES "^Le dossier .* n.existe pas")
  message(FATAL_ERROR "the installed program did not open its windows' module: ${code} ${erreurs}")
endif()
