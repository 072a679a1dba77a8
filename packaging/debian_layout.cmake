# Runs in the packages' staging folders before the .deb files are made. The data package gets
# the files only a Debian package has; Debian keeps manual pages compressed, where a plain cmake
# --install leaves them as they are; and it ships a program stripped, with its symbols apart for
# a debugger (debug_package.cmake packs them).
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
# CPack dates the packages' files from the environment; packed again later, they keep the dates.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_BT_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_BT_SOURCE_DATE_EPOCH}")
endif()
foreach(entry ${CPACK_BT_DATA_PACKAGE_FILES})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 source)
  list(GET entry 1 folder)
  file(COPY "${source}" DESTINATION "${stage}/data${CPACK_PACKAGING_INSTALL_PREFIX}/${folder}"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
file(GLOB_RECURSE pages "${stage}/*.6")
foreach(page ${pages})
  execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(GLOB programs "${stage}/game/usr/*/bricktown")
file(REMOVE_RECURSE "${stage}/dbgsym")
foreach(program ${programs})
  execute_process(COMMAND readelf -n "${program}" OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${program} has no build id to name its symbols by")
  endif()
  # A debugger finds the symbols under the build id, as with Debian's own debug packages.
  set(symbols "${stage}/dbgsym/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
  get_filename_component(folder "${symbols}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  execute_process(COMMAND objcopy --only-keep-debug --compress-debug-sections "${program}"
                          "${symbols}" COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD "${symbols}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${program}"
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND objcopy --add-gnu-debuglink=${symbols} "${program}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(APPEND "${stage}/dbgsym/build-ids" "${CMAKE_MATCH_1}${CMAKE_MATCH_2} ")
endforeach()
