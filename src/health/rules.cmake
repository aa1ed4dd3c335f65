# Health rules: body mass index, thermal sensation, clinical data units: plain C++, no toolkit. Read by this folder's CMakeLists.txt and by the
# build of the rule libraries alone (TOLVEX_RULES_ONLY), so paths are from this file's folder.
set(d ${CMAKE_CURRENT_LIST_DIR})
add_library(tolvex_health_rules STATIC
  ${d}/bmi_rules.cpp ${d}/bmi_rules.h
  ${d}/thermal_rules.cpp ${d}/thermal_rules.h
  ${d}/clinic_rules.cpp ${d}/clinic_rules.h)
target_link_libraries(tolvex_health_rules PUBLIC tolvex_rules)
