// Replaces each <Use template="Name"> of a layout with the content of the resource "Templates/Name.xml".
//
// That file is a <Template> around one element. The attributes of <Template> are its parameters with their defaults,
// written "$name" inside; an attribute that comes out empty is left out. The other attributes and the children of
// <Use> go to that one element.
#pragma once

#include <string_view>

#include <pugixml.hpp>

namespace reelpath {

// Both throw an Error; that of ParseXml names the line.
pugi::xml_document ParseXml(std::string_view text);
void ExpandTemplates(pugi::xml_node root);

}  // namespace reelpath
