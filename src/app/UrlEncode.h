// Query text for a web address: letters, digits, "_", "." and "-" stay, a
// blank becomes "+", every other byte "%" and two lowercase hex digits.
#pragma once

#include <string>
#include <string_view>

std::string UrlEncode(std::string_view text);
