#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <dirent.h>
#include <unistd.h>

// A temporary folder for files whose names are no UTF-8. QTemporaryDir removes by decoded names
// and would leave such a file, and so its folder, behind in /tmp; this one removes them by their
// bytes first.
class Rohordner : public QTemporaryDir {
public:
    Rohordner() = default;
    Rohordner(const Rohordner&) = delete;
    Rohordner& operator=(const Rohordner&) = delete;
    ~Rohordner() {
        const QByteArray ordner = QFile::encodeName(path());
        DIR* eintraege = ::opendir(ordner.constData());
        if (!eintraege)
            return;
        while (const dirent* eintrag = ::readdir(eintraege)) {
            const QByteArray name(eintrag->d_name);
            if (QString::fromUtf8(name).toUtf8() != name)
                ::unlink((ordner + '/' + name).constData());
        }
        ::closedir(eintraege);
    }
};
