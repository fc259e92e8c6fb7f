#pragma once
// The date check of the employee screens: a typed date is put into the form dd/mm/yyyy when it
// can be, and emptied when it is no date. It shows no message; the caller decides what an
// empty result stores.

#include <string>

namespace editors {

// Replaces text by its dd/mm/yyyy form (dmmyyyy, ddmmyyyy and d/m/yyyy entries rebuilt), or by
// an empty text when day or month is impossible or the text is not dd/mm/yyyy by position.
// A valid text longer than 10 characters comes back whole; the caller keeps its first 10.
void CheckDate(std::string& text);

}  // namespace editors
