# pembrin_floor(<name> DIRS <folders below src/> USES <lower floors and libraries> [HIDES <private libraries>])
#
# One floor of the house, as the library pembrin_<name>. Its folders are linked into an include root of its own, so a
# file can include only its own floor and those that it USES: an include that runs upwards does not compile.
function(pembrin_floor name)
  cmake_parse_arguments(floor "" "" "DIRS;USES;HIDES" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/floors/${name})
  set(sources)
  foreach(dir ${floor_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
    get_filename_component(above ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${above})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${dir} ${root}/${dir} SYMBOLIC)
  endforeach()
  add_library(pembrin_${name} STATIC ${sources})
  target_include_directories(pembrin_${name} PUBLIC ${root})
  target_link_libraries(pembrin_${name} PUBLIC pembrin_options ${floor_USES} PRIVATE ${floor_HIDES})
endfunction()
