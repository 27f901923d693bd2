#pragma once
// Product: who the program is. The engine has no name of its own: the program sets its
// identity once at start, before anything opens a window, names a folder or draws a text,
// and the engine reads it where it names things. It describes the program, not a run, so it
// outlives ProcessState::ResetAll (as the shutdown hooks do).
#include <filesystem>
#include <string>

namespace engine {

struct ProductIdentity {
    std::string name = "Game";    // the window's title
    std::string folder = "game";  // under the XDG base folders and share/<folder>
    // Reverse-DNS id: the window's class and the name of the desktop entry and of the
    // software centre's listing, which the desktop matches to the running window.
    std::string appId = "org.example.game";
    std::string defaultFontFile;           // the font texts use unless they name one, in "Fonts/"
    std::filesystem::path systemFontFile;  // the system's copy of it, when the content has none
};

class Product {
public:
    // Sets the identity (call once, at start).
    static void Set(ProductIdentity identity);
    static const ProductIdentity& identity();
};

}  // namespace engine
