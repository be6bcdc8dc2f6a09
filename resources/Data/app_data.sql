-- The packaged database "Data/app_data": built at build time with the sqlite3 tool.
-- Tables are named after their record types and columns after the record fields.
-- Keep exactly one AppVersion row with the current version, or every start replaces the copy.
BEGIN TRANSACTION;

CREATE TABLE AppVersion (
  version INTEGER PRIMARY KEY
);
INSERT INTO AppVersion (version) VALUES (52);

-- League teams. Abbreviations are the names of the Team enumeration, whose values follow the
-- alphabetical order of the home cities; the abbreviations sort in that same order.
-- Team 0 (AMB) is the fixed opponent of the first-run tutorial and team 2 (BKW) stands in when the
-- player picked AMB. Team 4 (CDR) plays tone on tone: its logo sits in its own uniform colour, so
-- several costumes show the on-colour logo variant for it.
CREATE TABLE KorvoTeamData (
  Id TEXT,
  FeedId TEXT,
  FullName TEXT,
  NickName TEXT,
  City TEXT,
  Abbreviation TEXT PRIMARY KEY,
  BackgroundHex TEXT,
  AccentHex TEXT,
  AvatarPrimaryColorHex TEXT,
  AvatarSecondaryColorHex TEXT,
  RoomPrimaryColorHex TEXT,
  RoomSecondaryColorHex TEXT,
  Venue TEXT,
  Area TEXT
);
INSERT INTO KorvoTeamData (Id, FeedId, FullName, NickName, City, Abbreviation, BackgroundHex, AccentHex, AvatarPrimaryColorHex, AvatarSecondaryColorHex, RoomPrimaryColorHex, RoomSecondaryColorHex, Venue, Area) VALUES
  ('e149bd09-0df5-4245-84b0-6badfa7576c5', 'KL1001', 'Ambermoor Thundertusks', 'Thundertusks', 'Ambermoor', 'AMB', 'E39B2D', '4A2545', 'E39B2D', '4A2545', 'EDBE76', '897186', 'Tusk Hollow Stadium', 'Amber Coast'),
  ('dae986e7-7bde-4cf6-8338-ed48b9c4f771', 'KL1002', 'Ashkarra Frostfangs', 'Frostfangs', 'Ashkarra', 'ASK', '7FD1D8', '5B3F8C', '7FD1D8', '5B3F8C', 'ACE1E6', '9482B4', 'Glacierline Field', 'Ashkarra Plains'),
  ('08b7c285-6827-4da5-9efb-4f12f114c653', 'KL1003', 'Brackwater Sparkwings', 'Sparkwings', 'Brackwater', 'BKW', 'B7E33B', '4B2E1F', 'B7E33B', '4B2E1F', 'D0ED80', '8A776D', 'Sparkworks Park', 'Brackwater Delta'),
  ('fb7e85ec-28bd-48ff-a3e8-c5ffeb53825f', 'KL1004', 'Brindlecove Quillbacks', 'Quillbacks', 'Brindlecove', 'BRC', 'B5532E', '8FAF8A', 'B5532E', '8FAF8A', 'CF8F77', 'B6CBB3', 'Quillpoint Field', 'Brindle Coast'),
  ('d49f93bd-69b9-46e3-8c79-8bc1fea9e9ff', 'KL1005', 'Caldrith Boulderbacks', 'Boulderbacks', 'Caldrith', 'CDR', '2E2A4F', '4A4480', '2E2A4F', '3B3566', '2E2A4F', '8F88C9', 'Granite Bowl', 'Caldrith Highlands'),
  ('708783d5-5899-4364-b71a-f8d72ee2d18c', 'KL1006', 'Corvanne Tidecallers', 'Tidecallers', 'Corvanne', 'CRV', '5FC7A8', 'F2735B', '5FC7A8', 'F2735B', '97DBC6', 'F7A494', 'Tidewater Dome', 'Corvanne Bay'),
  ('8b4c750b-08c0-43a4-804a-1edea17bd6ac', 'KL1007', 'Dunmarrow Emberfoxes', 'Emberfoxes', 'Dunmarrow', 'DUN', 'F26B21', '5C6670', 'F26B21', '5C6670', 'F79F6F', '959CA2', 'Emberfield', 'Dunmarrow Downs'),
  ('3cbc19ac-02d7-47da-b01c-d368631e7da6', 'KL1008', 'Eldergate Glimmerhorns', 'Glimmerhorns', 'Eldergate', 'ELD', 'B0709E', '7A7F35', 'B0709E', '7A7F35', 'CCA2C0', 'A9AC7C', 'Hornbeam Stadium', 'Eldergate Vale'),
  ('7b5b02ae-2b98-42d7-a8b4-711e11c2214e', 'KL1009', 'Fennick Bay Skyrunners', 'Skyrunners', 'Fennick Bay', 'FEN', '4FA3E0', 'D6336C', '4FA3E0', 'D6336C', '8DC3EB', 'E47A9F', 'Skyline Bowl', 'Fennick Coast'),
  ('7d124938-463c-4801-a005-3f793b0a57de', 'KL1010', 'Glimmerford Mudskippers', 'Mudskippers', 'Glimmerford', 'GLM', '7A5534', '2EC4C4', '7A5534', '2EC4C4', 'A9907B', '77D9D9', 'Riverbank Stadium', 'Glimmer Wetlands'),
  ('1f7125f3-6a7f-4748-bfc4-b748c73434d0', 'KL1011', 'Halvenport Stormbadgers', 'Stormbadgers', 'Halvenport', 'HAL', '4B5563', 'FFB38A', '4B5563', 'FFB38A', '8A909A', 'FFCEB3', 'Stormgate Field', 'Halven Harbour'),
  ('9e685f66-e603-4569-889e-b497db810d0c', 'KL1012', 'Islebrook Cragmoles', 'Cragmoles', 'Islebrook', 'IBK', '5E7D3A', 'C3A6E0', '5E7D3A', 'C3A6E0', '96AA7F', 'D8C5EB', 'Cragside Park', 'Islebrook Isles'),
  ('1750424c-f29a-4758-a0d2-6ec9e52c69bf', 'KL1013', 'Juniper Reach Lanternbugs', 'Lanternbugs', 'Juniper Reach', 'JUN', 'D4E157', '3F2A56', 'D4E157', '3F2A56', 'E3EC92', '827591', 'Lantern Lawn', 'Juniper Woods'),
  ('e4778083-abd2-4827-a51f-c92e936bf8f4', 'KL1014', 'Kestrelmoor Hillhoppers', 'Hillhoppers', 'Kestrelmoor', 'KES', '9B7FA6', 'C98B2B', '9B7FA6', 'C98B2B', 'BEACC5', 'DCB475', 'Hilltop Stadium', 'Kestrel Moors'),
  ('21b0c1ce-8b30-4638-9db1-3f1de1aa46f2', 'KL1015', 'Larkspire Moonmoose', 'Moonmoose', 'Larkspire', 'LRK', 'B9B4D6', '5A3E36', 'B9B4D6', '5A3E36', 'D2CEE4', '94827C', 'Moonrise Field', 'Larkspire Peaks'),
  ('ab7a0f1c-853b-4d7e-a5a2-5d08246cdcf5', 'KL1016', 'Marrowdeep Brambleboars', 'Brambleboars', 'Marrowdeep', 'MRW', '6E1F3A', '9DB38A', '6E1F3A', '9DB38A', 'A16D7F', 'BFCEB3', 'Bramblewood Park', 'Marrow Hills'),
  ('47aeea6c-2dfd-448d-b41c-6ef487b4e748', 'KL1017', 'Mistlecombe Sunspinners', 'Sunspinners', 'Mistlecombe', 'MSC', 'FFC93C', '8E2D64', 'FFC93C', '8E2D64', 'FFDC80', 'B6769A', 'Sunspin Dome', 'Mistlecombe Dales'),
  ('c9943972-2f3c-4d3c-9278-91ac17bbef0c', 'KL1018', 'Nethervale Duskowls', 'Duskowls', 'Nethervale', 'NTH', '5B4B8A', 'A7E0C9', '5B4B8A', 'A7E0C9', '948AB3', 'C6EBDC', 'Duskwood Stadium', 'Nether Valley'),
  ('90045b26-cff8-43e2-ac60-a103b288e39f', 'KL1019', 'Oakhollow Rivetjacks', 'Rivetjacks', 'Oakhollow', 'OKH', 'B0673A', '4A6A8A', 'B0673A', '4A6A8A', 'CC9C7F', '899EB3', 'Rivet Yard', 'Oakhollow Forge'),
  ('994de263-6d39-4b36-b734-5fc6a8149471', 'KL1020', 'Pellaton Cinderkites', 'Cinderkites', 'Pellaton', 'PEL', '8E8CA3', 'FF6F3C', '8E8CA3', 'FF6F3C', 'B6B4C3', 'FFA180', 'Kite Hill Field', 'Pellaton Flats'),
  ('34501662-0118-4b4b-b3ad-5ef50748d9bb', 'KL1021', 'Quillmarsh Snowdrifters', 'Snowdrifters', 'Quillmarsh', 'QML', 'DCEEF7', '1F5F5B', 'DCEEF7', '1F5F5B', 'E8F4FA', '6D9794', 'Driftwood Arena', 'Quill Marshes'),
  ('7b5c95cb-8795-420e-b882-0395a7a59d30', 'KL1022', 'Rookhaven Cogturtles', 'Cogturtles', 'Rookhaven', 'RKH', '4C8C4A', '6A5D8F', '4C8C4A', '6A5D8F', '8BB489', '9E96B6', 'Cogwheel Park', 'Rookhaven Shore'),
  ('b928ba7c-2bea-4de2-a23d-f60574e95b1c', 'KL1023', 'Saltmere Wavewhistlers', 'Wavewhistlers', 'Saltmere', 'SLT', '1FA2A6', 'E8D5A9', '1FA2A6', 'E8D5A9', '6DC3C5', 'F0E4C7', 'Seaspray Stadium', 'Saltmere Sound'),
  ('16514568-2e15-4b35-8318-bd571f90b4db', 'KL1024', 'Stoneharrow Dunecrawlers', 'Dunecrawlers', 'Stoneharrow', 'STH', 'C4623A', 'C8B88A', 'C4623A', 'C8B88A', 'D9997F', 'DBD1B3', 'Dunefield', 'Stoneharrow Sands'),
  ('37d392eb-9972-4cd0-a175-376520e8794d', 'KL1025', 'Thistlewick Kelpknights', 'Kelpknights', 'Thistlewick', 'THW', '556B2F', '9ED9CC', '556B2F', '9ED9CC', '909F78', 'C0E6DE', 'Kelp Cove Field', 'Thistlewick Bay'),
  ('91d7ec6f-8e0a-4199-b339-caf94e9d763e', 'KL1026', 'Tormaline Starchasers', 'Starchasers', 'Tormaline', 'TRM', 'E05A8B', '124E5A', 'E05A8B', '124E5A', 'EB94B4', '658C94', 'Starlight Bowl', 'Tormaline Ridge'),
  ('2b4993cd-8c42-4d0b-9291-cb186de31dce', 'KL1027', 'Umberlin Flintgoats', 'Flintgoats', 'Umberlin', 'UMB', '6B4423', 'A8B5C2', '6B4423', 'A8B5C2', '9F8570', 'C6CFD7', 'Flintrock Stadium', 'Umber Uplands'),
  ('369e6266-c7ce-4675-b649-06cebe8befc5', 'KL1028', 'Vellichor Zephyrwings', 'Zephyrwings', 'Vellichor', 'VLC', '8C9EFF', 'F79F3A', '8C9EFF', 'F79F3A', 'B4C0FF', 'FAC17F', 'Breezeway Park', 'Vellichor Plateau'),
  ('d4ff2714-f5b1-435b-80d6-107526542209', 'KL1029', 'Wrenfield Glacierelks', 'Glacierelks', 'Wrenfield', 'WRF', '7FB7D6', '9E1B42', '7FB7D6', '9E1B42', 'ACD0E4', 'C06B84', 'Icefall Arena', 'Wrenfield Fells'),
  ('903f76f1-d1e7-4286-bb2c-6a20da6435bb', 'KL1030', 'Wyndhollow Volttoads', 'Volttoads', 'Wyndhollow', 'WYN', 'E6F94B', '3A4750', 'E6F94B', '3A4750', 'EFFB8A', '7F878D', 'Voltage Field', 'Wynd Marsh'),
  ('274ed209-f3b3-44f1-98ef-eed673f9318e', 'KL1031', 'Yarrowby Hiveminders', 'Hiveminders', 'Yarrowby', 'YAR', 'F4B942', 'C97B84', 'F4B942', 'C97B84', 'F8D284', 'DCA9AF', 'Honeycomb Stadium', 'Yarrow Meadows'),
  ('86d09702-3d2f-4f57-a720-1b85cffdae5e', 'KL1032', 'Zorrindale Riptiders', 'Riptiders', 'Zorrindale', 'ZOR', '0E4D64', 'F4B6C2', '0E4D64', 'F4B6C2', '628B9A', 'F8D0D7', 'Riptide Pier Field', 'Zorrin Coast');

-- Costume catalogue. Ids run from 0 without gaps (random avatars draw an id below the row count);
-- Template is the costume's template name (no "_"; the avatar adds "_Boy" or "_Girl").
-- Generic is the fallback outfit and, like the three fan outfits, free. The shop lists locked
-- outfits by descending SortOrder, so the cheaper ones come first.
CREATE TABLE AvatarOutfitData (
  Id INTEGER PRIMARY KEY,
  Title TEXT,
  Template TEXT,
  Cost INTEGER,
  SortOrder INTEGER
);
INSERT INTO AvatarOutfitData (Id, Title, Template, Cost, SortOrder) VALUES
  (0, 'Team Jersey', 'Generic', 0, 0),
  (1, 'Super Fan', 'Fan1', 0, 1),
  (2, 'Face-Paint Fan', 'Fan2', 0, 2),
  (3, 'Foam-Finger Fan', 'Fan3', 0, 3),
  (4, 'Firefighter', 'Firefighter', 300, 21),
  (5, 'Lumberjack', 'Lumberjack', 300, 20),
  (6, 'Secret Agent', 'SecretAgent', 300, 19),
  (7, 'Street Artist', 'StreetArtist', 300, 18),
  (8, 'BBQ Buddy', 'BBQBud', 300, 17),
  (9, 'Snowboarder', 'Snowboarder', 300, 16),
  (10, 'Ninja', 'Ninja', 500, 15),
  (11, 'Vampire', 'Vampire', 500, 14),
  (12, 'Frankenstein', 'Frankenstein', 500, 13),
  (13, 'Mummy', 'Mummy', 500, 12),
  (14, 'Skeleton', 'Skeleton', 500, 11),
  (15, 'Black Cat', 'BlackCat', 500, 10),
  (16, 'Witch', 'Witch', 500, 9),
  (17, 'Lobster', 'Lobster', 500, 8),
  (18, 'Quintar Explorer', 'Quintar', 1000, 7),
  (19, 'Velmorra Voyager', 'Velmorra', 1000, 6),
  (20, 'Solbrit Instructor', 'SolbritInstructor', 1000, 5),
  (21, 'Mirovell Mystic', 'Mirovell', 1000, 4);

COMMIT;
