// The wishlist page: its rows, their delete and their way to the dinosaur, and the empty page.
#include "core/catalogue/dinosaur_database.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "screens/wishlist/wishlist.h"
#include "tests/screens/pages/pages_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinosaurUpdated;
using ca::zepho::Wishlist;
using ca::zepho::WishlistedDino;

// Opens the wishlist page from the shell's header and compares its rows with what DinosaurDatabase
// holds. Dinosaurs are starred through Wish before the page opens; Rows and RowNames then read the
// row objects back from the page's row parent. A test acts on a row or a button, lets the layers
// go idle and reads everything afresh, since a row list is a snapshot taken at the time of the
// call.
class WishlistTest : public PagesTest {
 protected:
  static DinosaurUpdated* Wish(const std::string& name, const std::string& line = "wildmere") {
    auto* d = Dino<DinosaurUpdated>(name, line);
    DinosaurDatabase::SetWishlisted(d, true);
    return d;
  }
  Wishlist* OpenWishlist() {
    // EXPECT rather than ASSERT, because a fatal assertion cannot stand in a function that returns
    // a value. A failed tap therefore carries on, and callers check the page for null.
    EXPECT_TRUE(TapAndSettle("Header/Wishlist"));
    return UI::GetWindow<Wishlist>();
  }
  // The rows from the top of the page down.
  static std::vector<WishlistedDino*> Rows(Wishlist* w) {
    std::vector<WishlistedDino*> out;
    engine::Transform* rows = w->_prefabParent.get();
    // Without a parent the result is empty. A row marked destroyed but still attached to the
    // parent is left out, so a deleted row is not counted.
    for (int i = 0; rows && i < rows->childCount(); ++i)
      if (auto* row = rows->GetChild(i)->gameObject()->GetComponent<WishlistedDino>())
        if (!row->gameObject()->IsDestroyed()) out.push_back(row);
    return out;
  }
  static std::vector<std::string> RowNames(Wishlist* w) {
    std::vector<std::string> out;
    // A row without a dinosaur still gives an entry, so it shows up in a comparison instead of
    // shortening the list.
    for (auto* r : Rows(w)) out.push_back(r->dino() ? r->dino()->name() : "none");
    return out;
  }
};

TEST_F(WishlistTest, RowsShowTheListLastFirstWithNameAndToyAndDeleteOneByOne) {
  Wish("Wild_S202");
  Wish("Wild_S054");
  Wish("Van_M054", "vantelo");
  std::vector<std::string> expected;
  std::map<std::string, std::string> names;
  for (auto* d : DinosaurDatabase::GetAllWishlisted()) {
    // Inserting at the front reverses the database order: A, B, C becomes C, B, A, the order the
    // page must show from the top.
    expected.insert(expected.begin(), d->name());
    names["Dinos/" + d->_masterRefName] = "The " + d->_masterRefName;
  }
  Terms(names);
  // Three entries make index 1 the middle row and keep the erase below within range.
  ASSERT_EQ(expected.size(), 3u);

  Wishlist* page = OpenWishlist();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(RowNames(page), expected);
  EXPECT_EQ(Showing(WindowLayers::Popup), "none");
  WishlistedDino* top = Rows(page).front();
  EXPECT_EQ(top->_dinoName->text(), "The " + top->dino()->_masterRefName);
  auto* toyImage = top->_toyImage.get();
  ASSERT_NE(toyImage, nullptr);
  EXPECT_EQ(toyImage->sprite(), top->dino()->_wishlistRef.SubObjectName());
  EXPECT_FLOAT_EQ(toyImage->color().a, 1.f);

  // Deleting the middle row removes it and unstars its dinosaur; the others stay.
  WishlistedDino* middle = Rows(page)[1];
  // Fetched before the delete, because the row should not be read afterwards.
  DinosaurUpdated* removed = middle->dino();
  middle->DeleteDino();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(DinosaurDatabase::GetWishlisted(removed));
  std::vector<std::string> left = expected;
  left.erase(left.begin() + 1);
  EXPECT_EQ(RowNames(page), left);
  // The last row gone leaves the page empty; its instructions show only when it opens empty.
  for (auto* row : Rows(page)) row->DeleteDino();
  // The loop ran over the copy that Rows returned, so deleting rows did not disturb it.
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Rows(page).empty());
  EXPECT_EQ(Showing(WindowLayers::Popup), "none");
}

TEST_F(WishlistTest, AnEmptyWishlistShowsItsInstructionsWhoseButtonClosesThePage) {
  // Gives Foreground a window to come back to: the last checks expect Collection there again, with
  // its button toggled.
  ASSERT_TRUE(TapAndSettle("Footer/Collection"));
  Wishlist* page = OpenWishlist();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Rows(page).empty());
  Window* help = UI::GetWindow(WindowLayers::Popup);
  ASSERT_EQ(NameOf(help), "Instructions");
  ASSERT_TRUE(Press(help, "Panel/Buttons/Button0"));
  EXPECT_EQ(Showing(WindowLayers::Popup), "none");
  EXPECT_EQ(UI::GetWindow<Wishlist>(), nullptr);
  EXPECT_EQ(Showing(WindowLayers::Foreground), "Collection");
  EXPECT_EQ(hud->CurrentToggledButton(), hud->Button(MenuHUD::HUDButton::Collection));
  EXPECT_FALSE(hud->Blocked());
}

TEST_F(WishlistTest, TheRowOfTheDinosaurUnderThePageBringsItsCardBackAndItsVoice) {
  DinosaurUpdated* dino = Wish("Wild_S202");
  // A second entry means the row has to be found by its dinosaur, not just taken as the only one.
  Wish("Wild_S054");
  DinoWindowUpdated* card = OpenCard(dino);
  ASSERT_NE(card, nullptr);
  auto* sounds = engine::GameObject::FindObjectOfType<ca::zepho::DinosaurAudioEvents>();
  ASSERT_NE(sounds, nullptr);
  Wishlist* page = OpenWishlist();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(sounds->_mute);
  EXPECT_FALSE(card->gameObject()->activeSelf());

  WishlistedDino* row = nullptr;
  for (auto* r : Rows(page))
    if (r->dino() == dino) row = r;
  ASSERT_NE(row, nullptr);
  row->_icon->button()->Press();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(UI::GetWindow<Wishlist>(), nullptr);
  // Compared by pointer: the card was only deactivated under the page, and the same window must
  // return, not a new one.
  EXPECT_EQ(UI::GetWindow(WindowLayers::Middleground), card);
  EXPECT_TRUE(card->gameObject()->activeSelf());
  EXPECT_FALSE(sounds->_mute);
  EXPECT_EQ(hud->CurrentToggledButton(), hud->Button(MenuHUD::HUDButton::Collection));
  EXPECT_FALSE(hud->Blocked());
}

TEST_F(WishlistTest, DeletingTheRowOfTheCardUnderThePageUpdatesItsStar) {
  DinosaurUpdated* dino = Wish("Wild_S202");
  DinoWindowUpdated* card = OpenCard(dino);
  ASSERT_NE(card, nullptr);
  Wishlist* page = OpenWishlist();
  ASSERT_NE(page, nullptr);
  Rows(page).front()->DeleteDino();
  ASSERT_TRUE(Press(page, "Back"));
  auto* star = UiDriver::Find("Wishlist/Star")->GetComponent<engine::ui::Image>();
  // The card was opened while its dinosaur was starred, so its star has to follow a change made on
  // another page.
  EXPECT_EQ(star->sprite(), ca::zepho::ui::CardSprites::NOT_WISHLISTED);
}

}  // namespace
}  // namespace kuvo::testing
