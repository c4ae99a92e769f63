# The installed game finds its content relative to its executable, so the prefix may be moved.

install(TARGETS marrowick RUNTIME DESTINATION bin)
install(DIRECTORY "${BUILT_CONTENT}" DESTINATION share/marrowick)
install(FILES packaging/marrowick.desktop DESTINATION share/applications)
install(FILES packaging/marrowick.svg DESTINATION share/icons/hicolor/scalable/apps)
