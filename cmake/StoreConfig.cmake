# The store identifiers and the store's web host are build settings. They are
# written into app/StoreConfig.h as C++ string literals, every byte that could
# end or bend a literal (quotes, backslashes, question marks, line breaks,
# other control and non-ASCII bytes) escaped as an octal escape, so a value always stays one
# string and never becomes code.

set(PUPCARE_STORE_SETTINGS
  PUPCARE_APP_PACKAGE_ID PUPCARE_DEVELOPER_ID
  PUPCARE_PROMO_PACKAGE_ID_1 PUPCARE_PROMO_PACKAGE_ID_2 PUPCARE_PROMO_PACKAGE_ID_3 PUPCARE_PROMO_PACKAGE_ID_4
  PUPCARE_STORE_WEB_HOST)

# Sets `out` to `value` written as a C++ string literal, quotes included.
function(pupcare_cpp_string_literal out value)
  string(HEX "${value}" hex)
  string(LENGTH "${hex}" length)
  set(literal "\"")
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR code "0x${byte}")
    # Printable ASCII but for " and \ stands for itself (and ?, which could start
    # a trigraph); octal escapes take at most three digits, so the character
    # after one can never extend it.
    if(code GREATER_EQUAL 32 AND code LESS 127 AND NOT code EQUAL 34 AND NOT code EQUAL 92 AND NOT code EQUAL 63)
      string(ASCII ${code} character)
      string(APPEND literal "${character}")
    else()
      math(EXPR high "${code} / 64")
      math(EXPR middle "(${code} / 8) % 8")
      math(EXPR low "${code} % 8")
      string(APPEND literal "\\${high}${middle}${low}")
    endif()
    math(EXPR at "${at} + 2")
  endwhile()
  string(APPEND literal "\"")
  set(${out} "${literal}" PARENT_SCOPE)
endfunction()

# Writes the header from its template, reading the settings named above.
function(pupcare_write_store_config template output)
  foreach(setting IN LISTS PUPCARE_STORE_SETTINGS)
    pupcare_cpp_string_literal(${setting}_LITERAL "${${setting}}")
  endforeach()
  configure_file("${template}" "${output}" @ONLY)
endfunction()
