/*
 * Covers basic services: conversion between text and typed values, a store of user data,
 * singletons that live on scene nodes, and a settings file. The conversion tests need no engine
 * and run alone. The others share the engine fixture, and the singleton test also reads its log.
 * The settings test writes its file before the first load and removes it at the end.
 */
#include "core/basics/EngineSingleton.h"
#include "core/progress/UserData.h"
#include "core/settings/QSetting.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

TEST(DataValueTest, ConvertsBothWaysAndTellsBadTextFromOverflow) {
    EXPECT_EQ(DataValue(true).RealValue(), "True");
    EXPECT_EQ(DataValue(-7).RealValue(), "-7");
    // The text must hold enough digits to give back exactly the same float.
    EXPECT_EQ(DataValue(0.1f).ToFloat(), 0.1f);
    EXPECT_TRUE(DataValue("TRUE").ToBool());
    EXPECT_FALSE(DataValue(" false ").ToBool());
    EXPECT_EQ(DataValue(" +007 ").ToInt(), 7);
    EXPECT_EQ(DataValue("1.5e2").ToDouble(), 150);

    for (const char* text : {"", "1", "yes"})
        EXPECT_THROW(DataValue(text).ToBool(), DataValue::FormatError) << text;
    for (const char* text : {"", "7.5", "+-7", "7 7", "0x7"})
        EXPECT_THROW(DataValue(text).ToInt(), DataValue::FormatError) << text;
    // These are well-formed whole numbers just outside the type, hence the other error: 2147483648
    // is one past the largest 32-bit int, -1 one below the smallest unsigned value and 256 one
    // past the largest byte.
    EXPECT_THROW(DataValue("2147483648").ToInt(), DataValue::OverflowError);
    EXPECT_THROW(DataValue("-1").ToUInt(), DataValue::OverflowError);
    EXPECT_THROW(DataValue("256").ToByte(), DataValue::OverflowError);
    EXPECT_THROW(DataValue("99999999999999999999").ToLong(), DataValue::OverflowError);
}

TEST(DataValueTest, ReadsOnlyFiniteNumbersAsFloatAndDouble) {
    const struct {
        const char* text;
        double value;
    } numbers[] = {{" -2.5 ", -2.5}, {"+1e3", 1000}, {".5", 0.5}, {"7", 7}, {"0", 0}};
    for (const auto& [text, value] : numbers) {
        EXPECT_EQ(DataValue(text).ToDouble(), value) << text;
        EXPECT_EQ(DataValue(text).ToFloat(), static_cast<float>(value)) << text;
    }

    // The C function strtod would accept the words for infinity and not-a-number as well as the
    // hexadecimal 0x1p3. Here they count as bad text.
    for (const char* text : {"nan", "NaN", "-nan", "nan(1)", "inf", "+inf", "-INF", "infinity", "-Infinity",
                             "", "1.5x", "0x1p3", "1e", "--1"}) {
        EXPECT_THROW(DataValue(text).ToDouble(), DataValue::FormatError) << text;
        EXPECT_THROW(DataValue(text).ToFloat(), DataValue::FormatError) << text;
    }

    EXPECT_THROW(DataValue("1e999").ToDouble(), DataValue::OverflowError);
    // 1e39 fits a double but not a float, which ends near 3.4e38.
    EXPECT_THROW(DataValue("1e39").ToFloat(), DataValue::OverflowError);
}

using BasicsTest = EngineTest;

TEST_F(BasicsTest, UserDataGivesTheStoredTextWhateverTheDefault) {
    UserData& data = UserData::Instance();
    EXPECT_EQ(data.GetValue("count").RealValue(), "");
    data.SetValue("count", 7);
    // The type of the default does not bend a stored value: 7 stays "7" although the default is a
    // bool. The default shows only once the key is gone.
    EXPECT_EQ(data.GetValue("count", false).RealValue(), "7");
    data.Remove("count");
    EXPECT_EQ(data.GetValue("count", false).RealValue(), "False");
}

// Takes its success from the name of its node, so that one type can play both outcomes.
class Lighthouse : public EngineSingleton<Lighthouse> {
    void OnAwake() override { InitSucceed = Node()->Name() != "Broken"; }
};

TEST_F(BasicsTest, AnEngineSingletonIsTheLastToWakeAndEndsWithIt) {
    EXPECT_FALSE(Lighthouse::Instance());
    SceneNode::Create()->Add<Lighthouse>();
    EXPECT_TRUE(mLog.Contains("Lighthouse Init Succeed."));
    auto* second = SceneNode::Create("Broken")->Add<Lighthouse>();
    EXPECT_TRUE(mLog.Contains("Lighthouse Init Failed!"));
    // The later one takes over even though its start failed. When it is destroyed the instance is
    // empty, and the first one does not come back.
    EXPECT_EQ(Lighthouse::Instance(), second);
    second->DestroyNow();
    EXPECT_FALSE(Lighthouse::Instance());
}

TEST_F(BasicsTest, SettingsAreReadOnceAndSavedInTheirOrder) {
    const auto file = Host::AssetFolder() / "Setting";
    // Mixes an entry without a value, another element name, escaped characters and a comment, to
    // show what loading accepts.
    Files::WriteAtomically(file, R"(<?xml version="1.0"?><Setting><Item Key="z" Value="1"/><!-- note -->
        <Item Key="half"/><Other Key="a" Value="&lt;马&gt;"/><Item Key="gone" Value=""/></Setting>)");
    QSetting::Initialize();
    EXPECT_EQ(QSetting::Get("a").RealValue(), "<马>");
    EXPECT_EQ(QSetting::Get("half").RealValue(), "");

    QSetting::Set("z", "\"2\"");
    QSetting::Set("a", true);
    QSetting::Remove("gone");
    // A second call must not read the file again, or the three unsaved changes above would be
    // lost.
    QSetting::Initialize();
    QSetting::Save();
    // The entry read from Other is written as Item, the comment is dropped, and so is "half",
    // which never had a value. The order of the file is kept: z before a.
    EXPECT_EQ(Files::ReadBytes(file), R"(<?xml version="1.0" encoding="UTF-8"?>
<Setting>
  <Item Key="z" Value="&quot;2&quot;" />
  <Item Key="a" Value="True" />
</Setting>
)");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace fw
