# Renders assets/ into content/, checks all of it with the game's own readers and only then publishes it to
# resources/ beside the programs, so that the game never reads content that the build refused. Each step redoes
# only what changed; tools/content/build.py says what each does.
set(ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(STAGE ${PROJECT_BINARY_DIR}/content)
set(RESOURCES ${PROJECT_BINARY_DIR}/resources)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

function(add_content_step name)
    add_custom_target(content_${name}
        COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/content/build.py ${name} ${ASSETS} ${STAGE} ${RESOURCES} ${ARGN}
        COMMENT "Content: ${name}" VERBATIM)
endfunction()

add_content_step(pictures)
add_content_step(data)
add_content_step(sounds)
add_content_step(maps --export-maps $<TARGET_FILE:export_maps>)
add_dependencies(content_maps export_maps content_pictures content_data)
add_content_step(check --check-content $<TARGET_FILE:check_content>)
add_dependencies(content_check check_content content_maps content_sounds)

add_custom_target(content ALL)
add_dependencies(content content_check)

# Prints every name that the code asks of content, where the code makes it, and what in content answers it.
add_custom_target(asks
    COMMAND $<TARGET_FILE:check_content> --asks ${STAGE} ${ASSETS}
    COMMENT "The names that the code asks of content" VERBATIM USES_TERMINAL)
add_dependencies(asks check_content content_maps content_sounds)
