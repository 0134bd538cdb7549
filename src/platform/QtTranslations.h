#pragma once

// The texts that Qt itself draws (the edit fields' context menus, the
// standard buttons of the message boxes) in French, like the rest of the
// program.
namespace QtTranslations {

// Installs Qt's French translations from the folder where Qt keeps them
// (Debian's qt6-translations-l10n). Returns false, and leaves Qt's texts in
// English, when they are not there.
bool installFrench();

} // namespace QtTranslations
