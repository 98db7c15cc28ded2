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

file(GLOB_RECURSE stagings CONFIGURE_DEPENDS ${content}/*.yaml ${content}/*.svg)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/app.stamp
  COMMAND ${run} $<TARGET_FILE:pembrin-pack> ${content} ${sounds} ${CMAKE_BINARY_DIR}/app
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/app.stamp
  DEPENDS pembrin-pack ${sounds}.stamp ${stagings}
  COMMENT "Packing the content")
add_custom_target(content ALL DEPENDS ${CMAKE_BINARY_DIR}/app.stamp)
add_dependencies(content sounds)

# For whatever runs the game. Its own sources need not wait for the content to be packed.
add_custom_target(game)
add_dependencies(game pembrin content)
