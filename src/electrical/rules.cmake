# Electrical and building rules and tables: plain C++, no toolkit. Read by this folder's CMakeLists.txt and by the
# build of the rule libraries alone (TOLVEX_RULES_ONLY), so paths are from this file's folder.
set(d ${CMAKE_CURRENT_LIST_DIR})
add_library(tolvex_electrical_rules STATIC
  ${d}/resistor_rules.cpp ${d}/resistor_rules.h
  ${d}/conductor_rules.cpp ${d}/conductor_rules.h
  ${d}/cable_table.cpp ${d}/cable_table.h
  ${d}/steel_bar_table.cpp ${d}/steel_bar_table.h
  ${d}/mesh_rules.cpp ${d}/mesh_rules.h)
target_link_libraries(tolvex_electrical_rules PUBLIC tolvex_rules)
