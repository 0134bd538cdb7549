#pragma once

#include <QString>
#include <optional>

// The two method keys of the settings as the method frame and the results
// header read them.
struct MethodKeys {
    double warin = 1;  // "Méthode Warin"
    double common = 0; // "Autre Méthode la Plus Courante"
    friend bool operator==(const MethodKeys &, const MethodKeys &) = default;
};

// Reads the two key texts as numbers. The program writes only "1" and "0";
// a key that is missing, empty or not a number reads as its value for the
// default method, Warin: "Méthode Warin" 1, the other 0.
MethodKeys readMethodKeys(const QString &warinText, const QString &commonText);

// The keys as "Options.ini" holds them now.
MethodKeys storedMethodKeys();

// The results header that names the stored method; the common method wins
// when both keys are 1, and none is given when neither is (the header keeps
// its text).
std::optional<QString> methodHeader(const MethodKeys &keys);
