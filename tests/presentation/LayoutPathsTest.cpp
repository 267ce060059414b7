// Every layout under "Prefabs/UI/" builds (its references resolve), every dialog layout
// carries the panel its name promises with the references the code uses, and every node path
// the code looks up by name exists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/LayoutLoader.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "game/menu/MoreGameItem.h"
#include "game/menu/MoreGamePanel.h"
#include "game/rewards/ModifyCountPanel.h"
#include "game/ui/AlertPanel.h"
#include "game/ui/ChipInfo.h"
#include "game/ui/MessagePanel.h"
#include "game/ui/QuitPanel.h"
#include "game/ui/RateUsPanel.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// P38_ASSETS overrides the asset folder. The fallback is relative, so without the variable the
// tests must start from the folder that contains build.
std::string Assets() {
    const char* v = std::getenv("P38_ASSETS");
    return v ? v : "build/assets";
}

// Collects the names in the form BuildLayout takes: relative to the asset root and without
// extension, so build/assets/Prefabs/UI/ChipInfo.json becomes Prefabs/UI/ChipInfo. Subfolders are
// included, and the order is whatever the file system gives. A missing folder throws from the
// iterator instead of giving an empty list.
std::vector<std::string> UiLayouts() {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(Assets()) / "Prefabs" / "UI")) {
        if (e.path().extension() == ".json")
            out.push_back(fs::relative(e.path(), Assets()).replace_extension().string());
    }
    return out;
}

TEST(LayoutPaths, EveryUiLayoutBuildsAndCarriesItsPanel) {
    engine::Resources::SetRoot(Assets());
    const std::vector<std::string> layouts = UiLayouts();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(layouts.empty());
    for (const std::string& path : layouts) {
        SCOPED_TRACE(path);
        std::unique_ptr<engine::Node> root;
        // The root is declared outside the macro so that it can be used afterwards. When building
        // throws, it stays null and the loop goes on, so one run reports every broken layout.
        EXPECT_NO_THROW(root = engine::LayoutLoader::BuildLayout(path));
        if (!root) continue;
        // A dialog's layout is named after its panel class and carries it on its root.
        const std::string name = fs::path(path).filename().string();
        // A name takes part only if it ends in Panel, has something before that ending, and is a
        // registered component type. Other layouts need only to build.
        if (name.size() > 5 && name.ends_with("Panel") && engine::ComponentRegistry::Find(name)) {
            bool found = false;
            // Only the root's own components count. A panel sitting on a child node does not
            // satisfy the rule.
            for (const auto& c : root->components())
                found |= c->typeName() == name;
            EXPECT_TRUE(found) << name << " is not on the layout's root";
        }
    }
}

// The references each panel's code dereferences, and the paths it looks up by name.
TEST(LayoutPaths, EveryReferenceAndPathTheCodeUsesExists) {
    // Set again here so that this test also works when it is run alone.
    engine::Resources::SetRoot(Assets());
    struct Case {
        std::string layout;
        // Returns the panel first and then its references. They are plain const void pointers, so
        // that nodes, texts, images and buttons fit in one list and need only a null check.
        std::function<std::vector<const void*>(engine::Node&)> references;
        std::vector<std::string> paths;  // looked up with Node::Find from the root
    } cases[] = {
        {AlertPanel::Path,
         [](engine::Node& n) -> std::vector<const void*> {
             auto* p = n.GetComponent<AlertPanel>();
             return {p, p->DescText, p->BetLimitText};
         },
         {}},
        {MessagePanel::Path,
         [](engine::Node& n) -> std::vector<const void*> {
             auto* p = n.GetComponent<MessagePanel>();
             return {p, p->DescText, p->BtnText};
         },
         {}},
        {QuitPanel::Path,
         [](engine::Node& n) -> std::vector<const void*> {
             auto* p = n.GetComponent<QuitPanel>();
             // Looked up from the layout's root, so the path starts at the root's child and leaves
             // out the root's own name.
             return {p, p->adFull};
         },
         {"quit/Btn_Rec"}},
        {RateUsPanel::Path,
         [](engine::Node& n) -> std::vector<const void*> {
             auto* p = n.GetComponent<RateUsPanel>();
             // The stars are appended one by one, so a null entry inside the list is caught like
             // any other missing reference.
             std::vector<const void*> refs{p, p->freeChip, p->FreeChipText};
             for (engine::Node* s : p->StarList)
                 refs.push_back(s);
             // Checked apart from the pointers, because a list that is too short would add fewer
             // references and still pass the null checks.
             EXPECT_EQ(p->StarList.size(), 5u);
             return refs;
         },
         {}},
        {MoreGamePanel::Path,
         [](engine::Node& n) -> std::vector<const void*> {
             auto* p = n.GetComponent<MoreGamePanel>();
             // Goes one level deeper than the other cases: the button and name text belong to the
             // MoreGameItem that the panel refers to, not to the panel itself.
             std::vector<const void*> refs{p,
                                           p->Contect,
                                           p->MoreGameItem,
                                           p->DotParent,
                                           p->DotFront,
                                           p->MoreGameItem->GameBtn,
                                           p->MoreGameItem->GameNameText};
             for (engine::Node* d : p->DotBgList)
                 refs.push_back(d);
             // An empty dot list adds nothing to refs, so it has to be refused here.
             EXPECT_FALSE(p->DotBgList.empty());
             return refs;
         },
         {}},
        {ModifyCountPanel::Path,
         [](engine::Node& n) -> std::vector<const void*> {
             auto* p = n.GetComponent<ModifyCountPanel>();
             return {p,
                     p->itemIcon,
                     p->itemBg,
                     p->im_Icon,
                     p->CountText,
                     p->TitleText,
                     p->UnlockText,
                     p->btn_Sell,
                     p->NextBtn,
                     p->PreBtn,
                     p->lb_Price,
                     p->lb_Sell};
         },
         {}},
        {"Prefabs/UI/ChipInfo",
         [](engine::Node& n) -> std::vector<const void*> {
             auto* p = n.GetComponent<ChipInfo>();
             return {p, p->ChipText, p->Icon, p->ChipFrameImage, p->ParticleMeteor};
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        std::unique_ptr<engine::Node> root = engine::LayoutLoader::BuildLayout(c.layout);
        // Unlike the first test, a layout that gives no root ends the whole test, since the
        // lambdas need a real node.
        ASSERT_TRUE(root);
        ASSERT_TRUE(c.references(*root)[0]) << "no panel on the root";
        const std::vector<const void*> refs = c.references(*root);
        // The number in a failure message is the position in the case's list. For AlertPanel,
        // reference 2 is BetLimitText.
        for (size_t i = 0; i < refs.size(); ++i)
            EXPECT_NE(refs[i], nullptr) << "reference " << i;
        for (const std::string& path : c.paths)
            EXPECT_NE(root->Find(path), nullptr) << path;
    }
}

}  // namespace
}  // namespace game
