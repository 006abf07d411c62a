#pragma once

#include "ui/Sprecher.h"

#include <QStringList>

// The speaker of a test: records what was spoken and the folder of recordings; `stumm` plays a
// machine without sound output. Installs itself and removes itself with its lifetime.
class TestSprecher final : public ui::Sprecher {
public:
    explicit TestSprecher(bool stumm = false) : stumm_(stumm) { ui::setzeSprecher(this); }
    ~TestSprecher() override { ui::setzeSprecher(nullptr); }
    TestSprecher(const TestSprecher&) = delete;
    TestSprecher& operator=(const TestSprecher&) = delete;

    bool sprechen(const QString& wort) override {
        gesprochen << wort;
        return !stumm_;
    }
    void setzeAufnahmeordner(const QString& ordner) override { aufnahmeordner = ordner; }

    QStringList gesprochen;
    QString aufnahmeordner;

private:
    bool stumm_;
};
