#pragma once
// Module files for the loader's tests, put where the program looks for a module: this build's
// module whole, cut short or changed, files that are no module, and modules of other builds.
#include <QByteArray>
#include <QMetaType>
#include <QString>

enum class ModuleCopy {
    Sound,          // this build's module, whole
    CutToHalf,      // its first half
    CutByOneByte,   // all of it but the last byte
    Empty,          // an empty file
    Text,           // a text file
    Picture,        // a PNG picture
    Folder,         // a folder in its place
    ThisBuild,      // the stand-in module (tests/modules), answering this build's version
    OtherVersion,   // the stand-in, answering another program version
    OtherInterface, // the stand-in, answering this version with another module interface
    Unversioned,    // the stand-in, answering nothing (a module from before the answer)
};
Q_DECLARE_METATYPE(ModuleCopy)

// The bytes of this build's module (a name such as "orvanel-printing").
QByteArray builtModule(const char* module);
// Puts the named module's file into the folder (made when missing), made as said; false when
// it could not be written.
bool placeModule(const QString& folder, const char* module, ModuleCopy how);
// Writes the bytes as the named module's file in the folder.
bool writeModule(const QString& folder, const char* module, const QByteArray& bytes);
