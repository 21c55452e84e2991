# Embeds the built-in menu description (data/menu/waverest.mnu) into
# wr_fw_menu as the table kVkBuiltinMenu of builtin_menu.h.
set(_menu_src ${PROJECT_SOURCE_DIR}/data/menu/waverest.mnu)
set(_menu_out ${CMAKE_CURRENT_BINARY_DIR}/generated/builtin_menu_text.cpp)
add_custom_command(
  OUTPUT ${_menu_out}
  COMMAND ${CMAKE_COMMAND} -DIN=${_menu_src} -DOUT=${_menu_out} -DNAME=kVkBuiltinMenu
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_lines.cmake
  DEPENDS ${_menu_src} ${CMAKE_CURRENT_LIST_DIR}/embed_lines.cmake
  COMMENT "Embedding the built-in menu description")
target_sources(wr_fw_menu PRIVATE ${_menu_out})
