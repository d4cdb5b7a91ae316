/*
 * Sets up one Qt toolkit for the whole test program and takes it down after the last test. A
 * global gtest environment owns the toolkit and publishes it through a plain pointer, which
 * TestToolkit dereferences.
 */
#include "qt_test_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/resources.h"
#include "resources/ProgramResources.h"

namespace {

// QApplication keeps references to its arguments, so they have static lifetime.
int g_argc = 1;
char g_programName[] = "test_qt";
char* g_argv[] = {g_programName, nullptr};

platform::qt::QtToolkit* g_toolkit = nullptr;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_configDir =
            std::filesystem::temp_directory_path() / ("qvqt-config-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_configDir);
        // Set before the toolkit exists, so nothing it starts can pick up the user's own
        // configuration directory.
        setenv("XDG_CONFIG_HOME", m_configDir.c_str(), 1);
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        m_toolkit = std::make_unique<platform::qt::QtToolkit>(g_argc, g_argv);
        g_toolkit = m_toolkit.get();
        platform::SetToolkit(g_toolkit);
    }

    void TearDown() override {
        // Unpublishes the toolkit before destroying it, so neither pointer is left dangling.
        platform::SetToolkit(nullptr);
        g_toolkit = nullptr;
        m_toolkit.reset();
        std::filesystem::remove_all(m_configDir);
    }

private:
    std::unique_ptr<platform::qt::QtToolkit> m_toolkit;
    std::filesystem::path m_configDir;
};

// Registered during static initialisation, before the tests run; gtest owns and deletes the
// object.
[[maybe_unused]] const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

// Valid between SetUp and TearDown; outside them the pointer is null.
platform::qt::QtToolkit& TestToolkit() {
    return *g_toolkit;
}
