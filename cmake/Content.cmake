# Packs content/ and the built games' recipes into the download tree.
add_custom_target(content ALL)
