# Runs after CPack has made the packages: packs the symbols debian_layout.cmake took out of the
# game into bricktown-dbgsym, beside the game's package, the way Debian names and lays out its
# automatic debug packages.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/dbgsym")
if(NOT EXISTS "${root}/build-ids")
  return()
endif()
file(READ "${root}/build-ids" ids)
string(STRIP "${ids}" ids)
file(REMOVE "${root}/build-ids")
set(out "${CPACK_PACKAGE_DIRECTORY}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(version "${CPACK_PACKAGE_VERSION}")

# The game package's copyright and changelog stand for this one too.
file(MAKE_DIRECTORY "${root}/usr/share/doc")
file(CREATE_LINK bricktown "${root}/usr/share/doc/bricktown-dbgsym" SYMBOLIC)
execute_process(COMMAND du -sk --apparent-size "${root}/usr" OUTPUT_VARIABLE size
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^[0-9]+" size "${size}")
file(MAKE_DIRECTORY "${root}/DEBIAN")
file(WRITE "${root}/DEBIAN/control" "Package: bricktown-dbgsym
Source: bricktown
Version: ${version}
Auto-Built-Package: debug-symbols
Architecture: ${arch}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Installed-Size: ${size}
Depends: bricktown (= ${version})
Section: debug
Priority: optional
Description: debug symbols for bricktown
Build-Ids: ${ids}
")
execute_process(COMMAND find usr -type f -exec md5sum {} +
                COMMAND sort -k 2
                WORKING_DIRECTORY "${root}" OUTPUT_FILE "${root}/DEBIAN/md5sums"
                COMMAND_ERROR_IS_FATAL ANY)
# The same bytes from every build of a commit: the dates of SOURCE_DATE_EPOCH, no umask in the
# modes.
execute_process(COMMAND find "${root}" -type d -exec chmod 0755 {} + COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND chmod 0644 "${root}/DEBIAN/control" "${root}/DEBIAN/md5sums"
                COMMAND_ERROR_IS_FATAL ANY)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find "${root}" -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
set(ddeb "${out}/bricktown-dbgsym_${version}_${arch}.ddeb")
execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${root}" "${ddeb}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "- package: ${ddeb} generated.")
