// What the fuzz targets share: the demo class file, opened as the window
// opens it, with one student loaded, living as long as the fuzz run.
#pragma once

#include "checking/messenger.h"
#include "checking/pruefungslauf.h"
#include "planning/planmodel.h"
#include "store/datamodule.h"
#include "store/userdialogs.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace mivo::fuzz {

class LoadedStudent {
public:
    LoadedStudent();
    TDM& dm() { return *dm_; }
    TPruefungslauf& lauf() { return *lauf_; }
    PlanModel& plan() { return *plan_; }
    SilentDialogs& dialogs() { return dialogs_; }
    int schuelerId() const { return schuelerId_; }

private:
    QTemporaryDir dir_;
    SilentDialogs dialogs_;
    std::unique_ptr<TDM> dm_;
    TMivoMessenger messenger_;
    std::unique_ptr<TPruefungslauf> lauf_;
    std::unique_ptr<PlanModel> plan_;
    int schuelerId_ = 0;
};

// The one file of the run, made on first use.
LoadedStudent& Student();

// Reads the fuzz input byte by byte; zero once it is used up.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace mivo::fuzz
