// Qt's own texts in German, as the program shows them: the edits' context
// menus and every other text Qt supplies itself.
#pragma once

namespace radixo {

// Installs Qt's German translation of its base module, from Qt's
// translations folder, or on Windows, where Qt has no such folder, from the
// copy that the program carries in its resources. Where that translation
// is missing it changes nothing and returns false: Qt's texts stay English.
// Call it once the application object exists.
bool LoadToolkitTranslation();

} // namespace radixo
