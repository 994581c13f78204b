// Turns the XML of the layout files into finished templates: colours defined, styles applied, repeats unrolled,
// parameters filled in and templates used inside others expanded.
#pragma once

#include <map>

#include "engine/Layouts.h"

using TemplateMap = std::map<std::string, Template, std::less<>>;

TemplateMap readLayouts(const std::vector<Layouts::Source>& sources);
