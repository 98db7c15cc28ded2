# content/ -> the rendered sounds -> the application directory, beside the programs.
set(content ${PROJECT_SOURCE_DIR}/content)
set(sounds ${CMAKE_BINARY_DIR}/sounds)

# The tools are under test elsewhere; here a leak in a library that they use must not fail the build.
set(run ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)

file(GLOB_RECURSE scores CONFIGURE_DEPENDS ${content}/sound/*.abc ${content}/sound/*.yaml)
add_custom_command(
  OUTPUT ${sounds}.stamp
  COMMAND ${run} $<TARGET_FILE:pembrin-studio> ${content} ${sounds}
  COMMAND ${CMAKE_COMMAND} -E touch ${sounds}.stamp
  DEPENDS pembrin-studio ${scores}
  COMMENT "Recording the sounds")
add_custom_target(sounds DEPENDS ${sounds}.stamp)

# The names of the game's scene code, which the packer holds the stagings' `code:` to. The file changes only when they
# do, and so packs nothing again after a change to the game's C++ alone.
set(scene_code ${CMAKE_BINARY_DIR}/scene-code.txt)
add_custom_command(
  OUTPUT ${scene_code}
  COMMAND $<TARGET_FILE:pembrin-scene-code> ${scene_code}
  DEPENDS pembrin-scene-code
  COMMENT "Listing the scene code")

# One step for each package of packages.yaml, so that a change to one episode's folder packs only its package. Each
# step writes a depfile of what its package may be made of: its own folders and those that no package claims.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${content}/packages.yaml)
file(STRINGS ${content}/packages.yaml package_lines REGEX "^  [A-Za-z0-9_]+:")
set(package_stamps)
foreach(line ${package_lines})
  string(REGEX REPLACE "^  ([A-Za-z0-9_]+):.*" "\\1" package ${line})
  set(stamp ${CMAKE_BINARY_DIR}/packed/${package}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${run} $<TARGET_FILE:pembrin-pack> ${content} ${sounds} ${CMAKE_BINARY_DIR}/app ${package} ${stamp}
            ${scene_code}
    DEPENDS pembrin-pack ${sounds}.stamp ${content}/packages.yaml ${scene_code}
    DEPFILE ${stamp}.d
    COMMENT "Packing ${package}")
  list(APPEND package_stamps ${stamp})
endforeach()
add_custom_target(content ALL DEPENDS ${package_stamps})
# The finale's first package, started as the app, reads its second from beside it under the name that it has there.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/app)
file(CREATE_LINK assets/Asset3.movie ${CMAKE_BINARY_DIR}/app/PembrinZun2.movie SYMBOLIC)
add_dependencies(content sounds)

# For whatever runs the game. Its own sources need not wait for the content to be packed.
add_custom_target(game)
add_dependencies(game pembrin content)

# The ledger check over the whole collection: a row for every fail, the shares of the kinds, words of their own at the
# close of each fail, and time to read ours. Its step reads all the content, so a finding fails the build; the test runs
# it on its own.
set(ledger_stamp ${CMAKE_BINARY_DIR}/packed/ledger.stamp)
add_custom_command(
  OUTPUT ${ledger_stamp}
  COMMAND ${run} $<TARGET_FILE:pembrin-pack> --check-ledger ${content} ${sounds} ${ledger_stamp}
  DEPENDS pembrin-pack ${sounds}.stamp ${content}/packages.yaml
  DEPFILE ${ledger_stamp}.d
  COMMENT "Checking the ledger")
add_custom_target(ledger ALL DEPENDS ${ledger_stamp})
add_test(NAME LedgerOfTheCollection COMMAND ${run} $<TARGET_FILE:pembrin-pack> --check-ledger ${content} ${sounds})
add_dependencies(ledger sounds)
