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
