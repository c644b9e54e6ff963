#pragma once
// The main window's area of course windows and every stack of pages are plain containers to a
// screen reader. Qt calls them "layered panes", a role readers announce on every move of the
// focus into them, which tells a user nothing.
namespace platform {

void InstallPlainContainers();

} // namespace platform
