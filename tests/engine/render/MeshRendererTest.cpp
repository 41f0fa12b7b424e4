/*
 * Checks the two materials a renderer can have: a shared one, which several renderers may point
 * to, and an own copy, which GetMaterial makes on demand. Once there is an own copy it is the one
 * drawn, until a new shared material is set.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::MeshRenderer;

TEST(MeshRendererTest, WritingTheOwnCopyLeavesTheSharedMaterialAlone) {
  Testing::TestWorld world;
  Material team;
  team.SetName("Team");
  team.SetColor(Material::BaseColor, Color(0, 1, 1));
  auto& plank = world.Create("Plank").AddComponent<MeshRenderer>();
  auto& rail = world.Create("Rail").AddComponent<MeshRenderer>();
  plank.SetSharedMaterial(&team);
  rail.SetSharedMaterial(&team);

  // This first call makes the copy; plank never asks for one and so keeps drawing the shared
  // material.
  Material& own = rail.GetMaterial();
  EXPECT_EQ(own.GetColor(Material::BaseColor), Color(0, 1, 1));  // the copy starts as the shared one
  EXPECT_EQ(own.Name(), "Team (Instance)");
  own.SetColor(Material::BaseColor, Color(1, 0, 0));
  EXPECT_EQ(&rail.GetMaterial(), &own);  // made once
  EXPECT_EQ(rail.DrawnMaterial(), &own);
  EXPECT_EQ(team.GetColor(Material::BaseColor), Color(0, 1, 1));
  EXPECT_EQ(plank.DrawnMaterial(), &team);
  // Having an own copy does not replace the link to the shared material.
  EXPECT_EQ(rail.SharedMaterial(), &team);

  // Giving a new shared material drops the own copy, so the new material is what is drawn.
  Material other;
  rail.SetSharedMaterial(&other);
  EXPECT_FALSE(rail.HasOwnMaterial());
  EXPECT_EQ(rail.DrawnMaterial(), &other);
}

TEST(MeshRendererTest, RendererWithoutMaterialGetsADefaultOwnCopy) {
  Testing::TestWorld world;
  auto& renderer = world.Create("Box").AddComponent<MeshRenderer>();
  // Asking what is drawn makes no copy, so the answer stays null until GetMaterial is called.
  EXPECT_EQ(renderer.DrawnMaterial(), nullptr);
  renderer.GetMaterial().SetColor("_Emission", Color::Black());
  EXPECT_EQ(renderer.DrawnMaterial()->GetColor(Material::BaseColor), Color::White());
  EXPECT_EQ(renderer.DrawnMaterial()->GetColor("_Emission"), Color::Black());
  // A new Material has no such color, so the write above stayed in this renderer's copy.
  EXPECT_FALSE(Material().HasColor("_Emission"));
}

}  // namespace
