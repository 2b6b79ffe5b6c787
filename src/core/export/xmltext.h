// Project texts made safe for the inside of an XML element or attribute.
#pragma once

#include <string>
#include <string_view>

namespace orva {

// The XML form of a UTF-8 text: & < > " ' as entity references, every character beyond ASCII
// as a numeric character reference, so that the file reads the same whatever encoding its
// reader assumes; control characters, which XML 1.0 does not allow even as a reference, and
// bytes that are no UTF-8 become a blank.
std::string XmlText(std::string_view utf8);

}  // namespace orva
