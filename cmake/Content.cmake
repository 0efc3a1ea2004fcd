# Renders assets/ into resources/ beside the programs. Each step redoes only what changed.
set(ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(RESOURCES ${PROJECT_BINARY_DIR}/resources)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

add_custom_target(content ALL)

function(add_content_step name)
    add_custom_target(content_${name} COMMAND ${ARGN} COMMENT "Content: ${name}" VERBATIM)
    add_dependencies(content content_${name})
endfunction()

add_content_step(pictures ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/content/pictures.py ${ASSETS}/art ${RESOURCES})

add_content_step(data ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/content/data.py ${ASSETS} ${RESOURCES})

add_content_step(sounds ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/content/sounds.py ${ASSETS}/sounds ${RESOURCES})

# Only when a plan, the key or the exporter has changed, so that a map saved from the editor lasts until then.
file(GLOB MAP_PLANS CONFIGURE_DEPENDS ${ASSETS}/maps/*.txt)
set(MAP_FOLDER ${RESOURCES}/Assets/StreamingAssets/Map)
list(TRANSFORM MAP_PLANS REPLACE ".*/(.*)\\.txt" "${MAP_FOLDER}/\\1" OUTPUT_VARIABLE MAP_FILES)
add_custom_command(OUTPUT ${MAP_FILES} COMMAND export_maps ${RESOURCES}
                   DEPENDS export_maps ${MAP_PLANS} ${ASSETS}/settings.json COMMENT "Content: maps" VERBATIM)
add_custom_target(content_maps DEPENDS ${MAP_FILES})
add_dependencies(content_maps content_pictures content_data)
add_dependencies(content content_maps)
