# Embeds the framework's help topics (data/help/topics.hlp) into
# wr_fw_linemode as the table kVkHelpTopics of help.h.
set(_help_src ${PROJECT_SOURCE_DIR}/data/help/topics.hlp)
set(_help_out ${CMAKE_CURRENT_BINARY_DIR}/generated/help_topics_text.cpp)
add_custom_command(
  OUTPUT ${_help_out}
  COMMAND ${CMAKE_COMMAND} -DIN=${_help_src} -DOUT=${_help_out} -DNAME=kVkHelpTopics
          -P ${PROJECT_SOURCE_DIR}/ui/framework/menu/embed_lines.cmake
  DEPENDS ${_help_src} ${PROJECT_SOURCE_DIR}/ui/framework/menu/embed_lines.cmake
  COMMENT "Embedding the framework's help topics")
target_sources(wr_fw_linemode PRIVATE ${_help_out})
