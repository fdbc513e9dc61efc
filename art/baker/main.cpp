#include <atomic>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "art/baker/Catalog.h"

namespace {

namespace fs = std::filesystem;

/// The fingerprint that each file of the assets folder was baked from, by name.
using Ledger = std::map<std::string, std::string>;

Ledger readLedger(const fs::path& path) {
    Ledger ledger;
    std::ifstream file(path);
    for (std::string name, fingerprint; file >> std::quoted(name) >> fingerprint;) ledger[name] = fingerprint;
    return ledger;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void writeLedger(const fs::path& path, const Ledger& ledger) {
    std::ostringstream text;
    for (const auto& [name, fingerprint] : ledger) text << std::quoted(name) << ' ' << fingerprint << '\n';
    writeFile(path, text.str());
}

/// Deletes the files that are no longer assets, and strikes from the ledger what is missing or out of date.
void dropStale(const art::Catalog& catalog, const fs::path& folder, Ledger& ledger) {
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.is_regular_file() && !catalog.assets().contains(file.path().filename())) fs::remove(file);
    }
    std::erase_if(ledger, [&](const auto& entry) {
        const auto& [name, fingerprint] = entry;
        return !fs::exists(folder / name) || catalog.assets().at(name).fingerprint != fingerprint;
    });
}

/// Bakes the named assets on every core and enters them in the ledger. A failure is reported and left out of it.
void bake(const art::Catalog& catalog, const std::vector<std::string>& names, const fs::path& folder, Ledger& ledger) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < names.size();) {
            const std::string& name = names[index];
            const art::Asset& asset = catalog.assets().at(name);
            try {
                writeFile(folder / name, asset.bytes());
                const std::lock_guard lock(mutex);
                ledger[name] = asset.fingerprint;
            } catch (const std::exception& error) {
                std::cerr << "bake: " + name + ": " + error.what() + "\n";
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

bool bringUpToDate(const fs::path& artFolder, const fs::path& folder, const fs::path& ledgerPath) {
    art::Catalog catalog(artFolder);
    catalog.gather();

    fs::create_directories(folder);
    Ledger ledger = readLedger(ledgerPath);
    dropStale(catalog, folder, ledger);
    // Written now as well, so that an interrupted run cannot leave a half-written file counted as baked.
    writeLedger(ledgerPath, ledger);

    std::vector<std::string> due;
    for (const auto& [name, asset] : catalog.assets()) {
        if (!ledger.contains(name)) due.push_back(name);
    }
    const std::size_t kept = ledger.size();
    bake(catalog, due, folder, ledger);
    writeLedger(ledgerPath, ledger);
    std::cout << "Baked " << ledger.size() - kept << " of " << catalog.assets().size() << " assets\n";
    return ledger.size() == catalog.assets().size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bake ART_FOLDER ASSETS_FOLDER LEDGER_FILE\n"
                     "Files in ASSETS_FOLDER that are not assets are deleted.\n";
        return 2;
    }
    try {
        return bringUpToDate(argv[1], argv[2], argv[3]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
}
