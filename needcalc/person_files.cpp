/*
 * Gives the person and requirement file operations empty bodies: those with a result return false,
 * and the others leave the run state as it was.
 */
#include "needcalc/person_files.h"

namespace nutra {

void OpenPersonnelFile(NeedcalcRunState&) {}
void FindDefaultPerson(NeedcalcRunState&) {}
void SelectPerson(NeedcalcRunState&) {}
void AddPerson(NeedcalcRunState&) {}
bool OpenRequirementFile(NeedcalcRunState&, std::string_view) { return false; }
void CreateRequirementFile(NeedcalcRunState&, std::string_view) {}
bool InitRequirementFile(NeedcalcRunState&, std::string_view) { return false; }
void ReadRequirements(NeedcalcRunState&) {}
void SaveRequirements(NeedcalcRunState&) {}

}  // namespace nutra
