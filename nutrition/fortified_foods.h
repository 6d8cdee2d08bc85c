// Which foods carry synthetic niacin, the only niacin its upper limit counts: fortified and
// enriched foods, ready-to-eat cereals, formulas and supplements, told from the words of a
// food's name and its USDA description.
#pragma once

#include <string_view>

namespace nutra::nutrition {

// True when the text names a food with added niacin: "fortified" or "enriched" (USDA's "FORT",
// "ENR"), unless negated ("unfortified", "not fortified", "unenriched") or the fortification is
// named for other nutrients only ("fortified with vitamin D", "protein fortified", "calcium
// enriched"); a supplement ("SUPP"), multivitamin or formula; a ready-to-eat cereal ("Cereals
// ready-to-eat", "CEREALS RTE"), which in the USDA tables are fortified. Enrichment of grain
// products in the United States adds niacin by law.
bool NamesAddedNiacin(std::string_view text);

// The same for a food by its name or its description (either may be empty).
bool CarriesSyntheticNiacin(std::string_view name, std::string_view description);

}  // namespace nutra::nutrition
