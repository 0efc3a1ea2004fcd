# The program finds its resources in ../share/brennock.
install(TARGETS brennock DESTINATION bin)
install(DIRECTORY ${RESOURCES}/ DESTINATION share/brennock)
install(FILES src/app/brennock.desktop DESTINATION share/applications)
install(FILES ${RESOURCES}/Assets/Asset/App/brennock.png DESTINATION share/icons/hicolor/256x256/apps)
