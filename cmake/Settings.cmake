# The build settings of the product. Set them with `cmake --preset release -DNAME=value`.
set(PEMBRIN_ADVERT_KEY "000000000" CACHE STRING "The advert service's application key; with an empty one no advert shows")
set(PEMBRIN_ADDRESSES "" CACHE STRING
    "Web addresses as name=address, separated by semicolons; a link without an address opens nothing. The names are \
twitter, discord and site (the options panel), <episode>.<button> (a soundtrack panel, where the \
button credits has one for each ending, such as hix.credits-legal, and a link may name its own, such as zun.gantry or \
fullsoundtrack, the finale's one playlist), and store.<key> (app-store pages)")

configure_file(${PROJECT_SOURCE_DIR}/src/porting/BuildValues.h.in ${CMAKE_BINARY_DIR}/settings/BuildValues.h @ONLY)
