# Runs in the package's staging folder before the .deb is made: Debian keeps a game's binary in
# /usr/games and its manual pages compressed, where a plain cmake --install uses bin and .6.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/bricktown" "${root}/games/bricktown")
file(REMOVE_RECURSE "${root}/bin")
execute_process(COMMAND gzip -9nf "${root}/share/man/man6/bricktown.6" COMMAND_ERROR_IS_FATAL ANY)
